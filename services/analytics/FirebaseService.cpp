#include "services/analytics/FirebaseService.h"

#include "platform/engine/Debug.h"
#include "platform/vendors/CrashReporter.h"

namespace Harrowind::FirebaseService {

void FirebaseService::LogException(const std::exception& ex) {
  Vendors::CrashReporter::LogException(ex.what());
  Engine::Debug::LogException(ex);
}

void FirebaseService::Log(const std::string& msg) { Vendors::CrashReporter::Log(msg); }
void FirebaseService::SetUserId(const std::string& userId) { Vendors::CrashReporter::SetUserId(userId); }
void FirebaseService::SetCmsEnvironment(const std::string& env) { Vendors::CrashReporter::SetCustomKey("env", env); }
void FirebaseService::SetCustomKey(const std::string& key, const std::string& value) {
  Vendors::CrashReporter::SetCustomKey(key, value);
}

}  // namespace Harrowind::FirebaseService
