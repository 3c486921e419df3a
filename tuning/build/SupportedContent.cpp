/*
 * Serves the supported-content record from one cache whose source is registered at run time.
 * LoadBuiltIn stands apart from that cache: it parses the built-in asset into a new record, which
 * Instance sees only once the registered source returns it.
 */
#include "tuning/build/SupportedContent.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/AssetCache.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

namespace {

AssetCache<SupportedContent>& Cache() {
  static AssetCache<SupportedContent> cache;
  return cache;
}

}  // namespace

SupportedContent& SupportedContent::Instance() { return Cache().Get(); }

std::shared_ptr<const SupportedContent> SupportedContent::Shared() { return Cache().Shared(); }

void SupportedContent::SetSessionAsset(std::function<std::shared_ptr<SupportedContent>()> source) { Cache().SetSource(std::move(source)); }

void SupportedContent::ResetCache() { Cache().Reset(); }

std::shared_ptr<SupportedContent> SupportedContent::LoadBuiltIn() {
  const auto text = TuningResources::LoadText(ResourcePath);
  if (!text) return nullptr;
  // A parse or conversion error is logged and becomes null, so by the result alone a broken asset
  // looks like a missing one.
  try {
    auto asset = std::make_shared<SupportedContent>();
    System::FromJson(System::Json::parse(*text), *asset);
    return asset;
  } catch (const std::exception& e) {
    TuningLog::Exception(e);
    return nullptr;
  }
}

}  // namespace Harrowind::TQV
