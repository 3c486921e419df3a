/*
 * Receives engine log lines, stores them in a ring of entries and draws them as a window. Awake
 * sizes the ring and then subscribes to the log event; from there CaptureLog filters a line, drops
 * the oldest entry if the ring is full, writes the new one and updates the group counters.
 * OnEnable registers DrawWindow, which places the frame and lets DrawGUI lay out the toolbar and
 * rows. Capturing and drawing work on the same ring, counters and flags with no lock, so both must
 * stay on one thread.
 */
#include "foundation/diagnostics/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/system/Exceptions.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/engine/input/Cursor.h"
#include "platform/engine/input/Input.h"

namespace Harrowind::Utilities {

namespace {

using Engine::LogType;

int32_t KindNumber(LogType kind) { return static_cast<int32_t>(kind); }
// Guards the lookup in typeColors, which has slots for 0 to 4; DrawEntry paints other kinds white.
bool Known(LogType kind) { return KindNumber(kind) >= 0 && KindNumber(kind) <= 4; }

// The result is a view into the caller's text and must not outlive it. Inner line feeds stay.
std::string_view TrimLineFeeds(std::string_view text) {
  while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return text;
}

// `lead`, then the text with `lead` after every line feed.
void Indented(std::string& out, char lead, std::string_view text) {
  out.clear();
  out.push_back(lead);
  for (const char c : text) {
    out.push_back(c);
    if (c == '\n') out.push_back(lead);
  }
}

const char* PlatformName() {
  switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case Engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
  }
  return "Unknown";
}

}  // namespace

// Indexed by the kind's number, so the order must follow LogType: error, assert, warning, message,
// exception.
const std::array<Engine::Color, 5> Log::typeColors{
    Engine::Color{1, 0, 0, 1}, Engine::Color{1, 0, 1, 1}, Engine::Color{1, 0.92156863f, 0.015686275f, 1},
    Engine::Color{1, 1, 1, 1}, Engine::Color{1, 0, 0, 1}};

bool Log::LogMask::Filter(LogType kind) const {
  switch (KindNumber(kind)) {
    case 2: return warning;
    case 3: return message;
    case 0:
    case 1:
    case 4: return error;
    default: return true;
  }
}

// Keys are views into the ring's entries and the list holds pointers to them, so a new line or a
// resize makes both stale; DrawGUI therefore rebuilds before it draws collapsed rows. The
// const_cast is there because DrawEntry writes the expanded flag through these pointers.
void Log::CollapsedEntries::Build(const Log& log) {
  entries_.clear();
  keys_.clear();
  for (size_t i = 0; i < log.entryCount(); ++i) {
    Entry& entry = const_cast<Log&>(log).entryAt(i);
    if (keys_.insert(entry.key).second) entries_.push_back(&entry);
  }
}

// Entries, counters and the subscription are not carried over: the copy starts with an empty ring,
// and its own Awake has to size it.
std::unique_ptr<Engine::Component> Log::Clone() const {
  auto copy = std::make_unique<Log>();
  copy->isCaptureLog = isCaptureLog;
  copy->isEchoToConsole = isEchoToConsole;
  copy->captureLogMask = captureLogMask;
  copy->filterLogMask = filterLogMask;
  copy->autoShowOnLogMask = autoShowOnLogMask;
  copy->maxEntries = maxEntries;
  copy->collapse = collapse;
  copy->autoScroll = autoScroll;
  copy->unlockCursorWhenVisible = unlockCursorWhenVisible;
  copy->position = position;
  copy->windowheight = windowheight;
  copy->showByKey = showByKey;
  copy->_isVisible = _isVisible;
  return copy;
}

void Log::Awake() {
  SingletonMono<Log>::Awake();
  // A second console leaves here with no ring and no subscription, so it neither records nor
  // draws.
  if (Instance() != this) return;
  // Must come before the subscription, since CaptureLog takes slot numbers modulo the ring's size.
  SetMaxEntries(maxEntries);
  // A console that starts visible never passes through SetVisible's showing branch, so the cursor
  // state to restore is noted here.
  if (_isVisible && unlockCursorWhenVisible) oldLockCursor = Engine::Cursor::visible;
  if (isCaptureLog)
    subscription_ = Engine::Application::logMessageReceived.Add(
        [this](const std::string& message, const std::string& stackTrace, LogType kind) {
          CaptureLog(message, stackTrace, kind);
        });
}

void Log::OnEnable() {
  if (Instance() == this) Engine::GuiOverlay::Register(this, [this] { DrawWindow(); });
}

void Log::OnDisable() { Engine::GuiOverlay::Unregister(this); }

void Log::OnDestroy() {
  // A line logged after the console is gone must not reach it.
  if (subscription_ != 0) Engine::Application::logMessageReceived.Remove(subscription_);
  subscription_ = 0;
  Engine::GuiOverlay::Unregister(this);
  SingletonMono<Log>::OnDestroy();
}

void Log::Update() {
  if (Instance() == this && showByKey != Engine::KeyCode::None && Engine::Input::GetKeyDown(showByKey))
    SetVisible(!_isVisible);
}

void Log::SetVisible(bool visible) {
  // Without this return a second show would overwrite the cursor state remembered by the first.
  if (visible == _isVisible) return;
  _isVisible = visible;
  if (!unlockCursorWhenVisible) return;
  if (visible) oldLockCursor = Engine::Cursor::visible;
  else Engine::Cursor::visible = oldLockCursor;
}

void Log::SetMaxEntries(int32_t value) {
  if (value < 1) {
    // Set before the warning, because that warning can come back through CaptureLog, which
    // compares maxEntries with the ring. It then finds 1 and resizes without warning again.
    maxEntries = 1;
    Engine::Debug::LogWarning("Log: maxEntries " + std::to_string(value) + " is below 1; the console keeps 1 entry");
  } else {
    maxEntries = value;
  }
  Resize(static_cast<size_t>(maxEntries));
}

// Drops the oldest entries, then moves the rest so that slot 0 holds the oldest. Shrinking a full
// ring of 4 with head_ 3 to 2 drops slots 3 and 0 and moves slots 1 and 2 to 0 and 1. Capacity
// must be at least 1, which SetMaxEntries ensures.
void Log::Resize(size_t capacity) {
  if (capacity == ring_.size()) return;
  while (count_ > capacity) {
    Count(entryAt(0).type, -1);
    head_ = (head_ + 1) % ring_.size();
    --count_;
  }
  std::vector<Entry> kept;
  kept.reserve(capacity);
  for (size_t i = 0; i < count_; ++i) kept.push_back(std::move(entryAt(i)));
  // Fills up with blank entries, because the ring's size, not count_, is the modulus for finding
  // slots.
  kept.resize(capacity);
  ring_ = std::move(kept);
  head_ = 0;
}

// Called with 1 when an entry comes in and -1 when it is dropped. Kinds outside the groups change
// nothing, so the counters can sum to less than count_.
void Log::Count(LogType kind, int32_t by) {
  switch (KindNumber(kind)) {
    case 2: warningCount += by; break;
    case 3: messageCount += by; break;
    case 0:
    case 1:
    case 4: errorCount += by; break;
    default: break;
  }
}

void Log::CaptureLog(const std::string& message, const std::string& stackTrace, LogType kind) {
  // maxEntries is a public field; a direct change takes effect here, with the next line.
  if (static_cast<size_t>(std::max(maxEntries, 0)) != ring_.size()) SetMaxEntries(maxEntries);
  // Checked before the auto-show mask, so a refused line cannot open the console.
  if (!captureLogMask.Filter(kind)) return;
  if (autoShowOnLogMask.Filter(kind) && !_isVisible) SetVisible(true);
  // Frees the slot the new line will take: with 3 slots, head_ 1 and count_ 3, head_ becomes 2 and
  // count_ 2, and (2 + 2) % 3 is slot 1, the old head.
  if (count_ == ring_.size()) {
    Count(entryAt(0).type, -1);
    head_ = (head_ + 1) % ring_.size();
    --count_;
  }
  // The slot keeps its texts' storage, so a full list takes new lines without allocating.
  Entry& entry = ring_[(head_ + count_) % ring_.size()];
  ++count_;
  const std::string_view trace = TrimLineFeeds(stackTrace);
  // The kind leads the key, so the same text logged as an error and as a warning stays two rows
  // when collapsed.
  entry.key = std::to_string(KindNumber(kind));
  entry.key += ':';
  entry.key += message;
  entry.key += '\n';
  entry.key += trace;
  entry.log = message;
  Indented(entry.logSpaced, ' ', message);
  entry.stacktrace = trace;
  Indented(entry.stacktraceTabed, '\t', trace);
  entry.type = kind;
  // The reused slot may have belonged to an opened row.
  entry.expanded = false;
  Count(kind, 1);
  if (autoScroll) scrollPosition.y = std::numeric_limits<float>::max();
}

void Log::Clear() {
  // The slots keep their old texts; with count_ at 0 they are out of reach until overwritten.
  head_ = 0;
  count_ = 0;
  messageCount = warningCount = errorCount = 0;
  SetVisible(false);
}

void Log::TraceList(std::string_view format, std::span<const System::FormatArg> args) {
  std::string text;
  try {
    text = System::FormatList(format, args);
  } catch (const System::FormatException& e) {
    // Remembers the format alone, so a later misfit with other arguments is quiet too.
    if (badFormats_.insert(std::string(format)).second)
      Engine::Debug::LogError("Log.Trace: the format \"" + std::string(format) + "\" does not fit its arguments: " + e.what());
    return;
  }
  // Not handed to CaptureLog here: the line returns through the log event, and a direct call would
  // list it twice.
  Engine::Debug::Log(text);
}

void Log::Save() { throw System::NotSupportedException(std::string("Save is not supported on ") + PlatformName()); }
void Log::Write(const std::string&, bool) const {}
void Log::CreatelogFile() const {}

void Log::DrawWindow() {
  if (!_isVisible) return;
  const Engine::GuiContext* context = Engine::GuiContext::current();
  if (context == nullptr) return;
  const Engine::Vector2 screen = context->screenUnits();
  // On a screen 600 units high the window keeps its 150, top is 440, and the box behind runs from
  // 430 for 170 units down to the edge. At 120 units the height shrinks to 100.
  const float height = std::min(windowheight, screen.y - 2 * WINDOW_MARGIN_Y);
  const float top = position == Position::Bottom ? screen.y - height - WINDOW_MARGIN_Y : WINDOW_MARGIN_Y;
  // Docked: the back reaches the screen's edge, so the game does not show through the margins.
  const float dockTop = position == Position::Bottom ? top - WINDOW_MARGIN_Y : 0.0f;
  Engine::GUI::Box({0.0f, dockTop, screen.x, height + 2 * WINDOW_MARGIN_Y});
  Engine::GUILayout::BeginArea({WINDOW_MARGIN_X, top, screen.x - 2 * WINDOW_MARGIN_X, height});
  DrawGUI();
  Engine::GUILayout::EndArea();
}

void Log::DrawCounter(bool& flag, int32_t count, const char* label, LogType kind) {
  using Engine::GUI;
  // Indexes typeColors unchecked, so callers must pass a kind from 0 to 4.
  GUI::color = count >= 1 ? typeColors[static_cast<size_t>(KindNumber(kind))] : Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
  flag = Engine::GUILayout::Toggle(flag, " " + std::to_string(count) + label, false);
  GUI::color = Engine::Color::white();
}

void Log::DrawEntry(Entry& entry) {
  using Engine::GUI;
  using Engine::GUILayout;
  // Hides the row only; the entry stays in the ring and in the counters.
  if (!filterLogMask.Filter(entry.type)) return;
  const int32_t kind = KindNumber(entry.type);
  GUI::color = Known(entry.type) ? typeColors[static_cast<size_t>(kind)] : Engine::Color::white();
  // Cleared so that the check below reacts to this row's toggle and not to an earlier control.
  GUI::changed = false;
  entry.expanded = GUILayout::Toggle(entry.expanded, entry.logSpaced);
  if (GUI::changed) autoScroll = false;
  if (entry.expanded) {
    GUILayout::BeginHorizontal();
    GUILayout::Space(20);
    Engine::GUIStyle style = Engine::GUIStyle::box();
    style.alignment = Engine::TextAnchor::UpperLeft;
    style.fontSize = 10;
    GUILayout::Label(entry.stacktrace, style);
    GUILayout::EndHorizontal();
  }
  GUI::color = Engine::Color::white();
}

void Log::DrawGUI() {
  using Engine::GUI;
  using Engine::GUILayout;
  if (!listMade()) return;
  GUILayout::BeginVertical();
  GUILayout::BeginHorizontal();
  GUI::enabled = count_ > 0;
  // Clear also hides the window, but this pass runs on to its end so that the Begin and End calls
  // stay paired.
  if (GUILayout::Button("Clear", 50)) Clear();
  GUI::enabled = true;
  GUILayout::Space(5);
  collapse = GUILayout::Toggle(collapse, " Collapse", false);
  GUILayout::Space(5);
  autoScroll = GUILayout::Toggle(autoScroll, " Auto Scroll", false);
  GUILayout::FlexibleSpace();
  // Local copies, so collapsing changes the numbers shown while the members go on counting
  // repeats.
  int32_t messages = messageCount, warnings = warningCount, errors = errorCount;
  if (collapse) {
    collapsed_.Build(*this);
    messages = warnings = errors = 0;
    for (const Entry* e : collapsed_.entries()) {
      switch (KindNumber(e->type)) {
        case 2: ++warnings; break;
        case 3: ++messages; break;
        case 0:
        case 1:
        case 4: ++errors; break;
        default: break;
      }
    }
  }
  DrawCounter(filterLogMask.message, messages, " Message(s)", LogType::Log);
  GUILayout::Space(5);
  DrawCounter(filterLogMask.warning, warnings, " Warning(s)", LogType::Warning);
  GUILayout::Space(5);
  DrawCounter(filterLogMask.error, errors, " Error(s)", LogType::Error);
  GUILayout::EndHorizontal();

  // Without this reset, switching Auto Scroll on in the toolbar would count as a change and turn
  // it straight off again.
  GUI::changed = false;
  scrollPosition = GUILayout::BeginScrollView(scrollPosition, Engine::GUIStyle::box());
  if (GUI::changed) autoScroll = false;
  if (collapse) {
    for (Entry* e : collapsed_.entries()) DrawEntry(*e);
  } else {
    for (size_t i = 0; i < count_; ++i) DrawEntry(entryAt(i));
  }
  GUILayout::EndScrollView();
  GUILayout::EndVertical();
}

}  // namespace Harrowind::Utilities
