#pragma once
// One asset kept for the run: made on first use by its source, or the defaults when there is no
// source or it makes none. Setting the asset replaces it; changing the source or Reset drops it,
// so that the next use asks the source again.
#include <functional>
#include <memory>
#include <utility>

namespace Harrowind::TQV {

template <typename Asset>
class AssetCache {
 public:
  using Source = std::function<std::shared_ptr<Asset>()>;

  explicit AssetCache(Source source = {}) : source_(std::move(source)) {}

  Asset& Get() {
    if (!cached_) {
      if (source_) cached_ = source_();
      if (!cached_) cached_ = std::make_shared<Asset>();
    }
    return *cached_;
  }
  std::shared_ptr<const Asset> Shared() {
    Get();
    return cached_;
  }
  void Set(std::shared_ptr<Asset> asset) { cached_ = std::move(asset); }
  void SetSource(Source source) {
    source_ = std::move(source);
    cached_.reset();
  }
  void Reset() { cached_.reset(); }

 private:
  std::shared_ptr<Asset> cached_;
  Source source_;
};

}  // namespace Harrowind::TQV
