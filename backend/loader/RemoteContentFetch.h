#pragma once
// Connects the addressable system's remote content to the HTTP client: its catalogue and bundles
// are fetched with GET below the content address. An empty address leaves no remote content.
#include <string>

namespace Harrowind::TQV::Loader {

void InstallRemoteContent(const std::string& contentAddress);

}  // namespace Harrowind::TQV::Loader
