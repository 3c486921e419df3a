#pragma once
// Test support: a built-in content folder that is the real one except for the files a test
// replaces or takes away. Every other entry is a link to the real folder's, so nothing large is
// copied; a folder on the way to a replaced file is made real with links to its entries.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace Dwimbles::Testing {

class DataFolderOverlay {
 public:
  explicit DataFolderOverlay(std::filesystem::path real) : real_(std::move(real)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-data-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    root_ = pattern;
    LinkEntries(real_, root_);
  }
  ~DataFolderOverlay() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  DataFolderOverlay(const DataFolderOverlay&) = delete;
  DataFolderOverlay& operator=(const DataFolderOverlay&) = delete;

  const std::filesystem::path& path() const { return root_; }
  bool ok() const { return !root_.empty(); }

  // The file at the path below the folder gets the body; none takes it away.
  void Put(const std::filesystem::path& relative, const std::optional<std::string>& body) {
    std::filesystem::path real = real_;
    std::filesystem::path mine = root_;
    for (auto part = relative.begin(); part != relative.end(); ++part) {
      real /= *part;
      mine /= *part;
      if (std::next(part) == relative.end()) break;
      if (std::filesystem::is_symlink(mine)) {
        std::filesystem::remove(mine);
        std::filesystem::create_directory(mine);
        LinkEntries(real, mine);
      } else if (!std::filesystem::exists(mine)) {
        std::filesystem::create_directory(mine);
      }
    }
    std::error_code ignored;
    std::filesystem::remove(mine, ignored);
    if (body) std::ofstream(mine, std::ios::binary) << *body;
  }

  // The real file's bytes.
  std::string Real(const std::filesystem::path& relative) const {
    std::ifstream in(real_ / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  static void LinkEntries(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(from))
      std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), to / entry.path().filename());
  }

  std::filesystem::path real_;
  std::filesystem::path root_;
};

}  // namespace Dwimbles::Testing
