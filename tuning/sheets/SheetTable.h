#pragma once
// One data sheet's rows by text key, kept in the order the rows were added: hash look-ups by key,
// walks in sheet order. Rows are shared; a value-record reader copies the row it gets.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Harrowind::TQV {

template <typename T>
class SheetTable {
 public:
  using RowPtr = std::shared_ptr<const T>;
  using Entry = std::pair<std::string, RowPtr>;

  // False when the key is already there (the table is unchanged).
  bool Add(std::string key, RowPtr row) {
    if (index_.contains(key)) return false;
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(row));
    return true;
  }
  // Replaces the row under the key in place, or adds it at the end.
  void Set(std::string key, RowPtr row) {
    if (const auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(row);
      return;
    }
    Add(std::move(key), std::move(row));
  }
  RowPtr Find(std::string_view key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : entries_[it->second].second;
  }
  bool Contains(std::string_view key) const { return index_.contains(key); }
  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Count() const { return entries_.size(); }

 private:
  std::vector<Entry> entries_;
  // Ordered with a see-through comparison: a look-up by a view makes no copy of the key.
  std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace Harrowind::TQV
