#include "tuning/build/SupportedContent.h"

#include "platform/system/RecordJson.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/titledata/TuningResources.h"

namespace Harrowind::TQV {

namespace {

std::shared_ptr<SupportedContent>& Cached() {
  static std::shared_ptr<SupportedContent> cached;
  return cached;
}

std::function<std::shared_ptr<SupportedContent>()>& SessionAsset() {
  static std::function<std::shared_ptr<SupportedContent>()> source;
  return source;
}

}  // namespace

SupportedContent& SupportedContent::Instance() {
  auto& cached = Cached();
  if (!cached) {
    if (SessionAsset()) cached = SessionAsset()();
    if (!cached) cached = std::make_shared<SupportedContent>();
  }
  return *cached;
}

std::shared_ptr<const SupportedContent> SupportedContent::Shared() {
  Instance();
  return Cached();
}

void SupportedContent::SetSessionAsset(std::function<std::shared_ptr<SupportedContent>()> source) {
  SessionAsset() = std::move(source);
  Cached().reset();
}

void SupportedContent::ResetCache() { Cached().reset(); }

std::shared_ptr<SupportedContent> SupportedContent::LoadBuiltIn() {
  const auto text = TuningResources::LoadText(ResourcePath);
  if (!text) return nullptr;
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
