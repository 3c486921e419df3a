/*
 * Holds global shader floats, colours and keywords, the two camera events and the culling
 * overrides in one store shared by all callers. The static methods of Shader and
 * RenderPipelineManager are thin reads and writes of that store through State().
 */
#include "platform/engine/render/ShaderGlobals.h"

#include <map>
#include <set>

namespace Engine {

namespace {

struct Globals {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colours;
  std::set<std::string, std::less<>> keywords;
  // Keyed by the camera's address, which is compared but not followed here.
  std::map<const CameraView*, Matrix4x4> culling;
  System::Event<const CameraView*> begin;
  System::Event<const CameraView*> end;
};

Globals& State() {
  // Built on the first call, so use during another file's static initialisation also finds it
  // ready.
  static Globals globals;
  return globals;
}

}  // namespace

void Shader::SetGlobalFloat(const std::string& name, float value) { State().floats[name] = value; }

float Shader::GetGlobalFloat(const std::string& name) {
  // Looked up with find because operator[] would add an entry for a name that was only read.
  const auto at = State().floats.find(name);
  return at == State().floats.end() ? 0.0f : at->second;
}

void Shader::SetGlobalColor(const std::string& name, Color value) { State().colours[name] = value; }

Color Shader::GetGlobalColor(const std::string& name) {
  const auto at = State().colours.find(name);
  return at == State().colours.end() ? Color{0.0f, 0.0f, 0.0f, 0.0f} : at->second;
}

// Keywords are a set, not a count: after two enables one disable turns the keyword off.
void Shader::EnableKeyword(const std::string& keyword) { State().keywords.insert(keyword); }
void Shader::DisableKeyword(const std::string& keyword) { State().keywords.erase(keyword); }
bool Shader::IsKeywordEnabled(const std::string& keyword) { return State().keywords.contains(keyword); }

// Returned by reference, so subscribers and the drawing pass's Invoke share the same event.
System::Event<const CameraView*>& RenderPipelineManager::beginCameraRendering() { return State().begin; }
System::Event<const CameraView*>& RenderPipelineManager::endCameraRendering() { return State().end; }

void RenderPipelineManager::SetCullingMatrix(const CameraView* camera, const Matrix4x4& matrix) {
  State().culling[camera] = matrix;
}
void RenderPipelineManager::ResetCullingMatrix(const CameraView* camera) { State().culling.erase(camera); }
bool RenderPipelineManager::HasCullingOverride(const CameraView* camera) { return State().culling.contains(camera); }

}  // namespace Engine
