// Remote content from a content server on 127.0.0.1: the catalogue and bundles come over HTTP and
// are kept on the device; downloads are shared only when the running one fetches every label
// asked; a failed size query counts as content still needed; the start-up step retries a failing
// download five times and then asks the player.
#include "backend/loader/RemoteContentDownloader.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "backend/loader/RemoteContentFetch.h"
#include "backend/loader/RemoteContentLoader.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/assets/Addressables.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/vendors/CrashReporter.h"
#include "session/hub/ArgBundle.h"
#include "testing/backend/ContentTestServer.h"
#include "session/ports/testing/FakePopups.h"

namespace {

using Labels = RemoteContentDownloader::Labels;
using Harrowind::TQV::Loader::RemoteContentLoader;

// The declared sizes are what the size query reports. They need not match the served bodies:
// "meadow content" is 14 bytes, yet Meadow counts as 1200.
constexpr const char* kCatalog = R"({ "entries": [
  { "key": "Habitat_Meadow", "type": "TextAsset", "labels": ["Meadow"], "downloadSize": 1200, "bundle": "meadow.bundle" },
  { "key": "Habitat_Bog", "type": "TextAsset", "labels": ["Bog"], "downloadSize": 800, "bundle": "bog.bundle" } ] })";

class RemoteContentTest : public ::testing::Test {
 protected:
  // The order matters: the server has its files before the address is installed, and the catalogue
  // is loaded before any test asks for a label. The two listeners record events in the order they
  // arrive.
  RemoteContentTest() {
    server.Put("catalog.json", kCatalog);
    server.Put("meadow.bundle", "meadow content");
    server.Put("bog.bundle", "bog content");
    Harrowind::TQV::Loader::InstallRemoteContent(server.BaseAddress());
    auto catalog = Engine::Addressables::LoadContentCatalogAsync();
    EXPECT_TRUE(RunUntil([&] { return catalog.IsDone(); }));
    EXPECT_EQ(catalog.Status(), Engine::AsyncOperationStatus::Succeeded);
    downloader = Engine::GameObject::Create("Downloader")->AddComponent<RemoteContentDownloader>();
    downloader->OnDownloadStarted.Add([this](System::Guid guid, const Labels&) { started.push_back(guid); });
    downloader->OnDownloadComplete.Add([this](System::Guid guid, bool ok) { ended.push_back({guid, ok}); });
  }
  // The content source is set through static calls and so is not tied to this fixture; clearing it
  // keeps the next test from using this server's address.
  ~RemoteContentTest() override {
    Harrowind::TQV::Loader::InstallRemoteContent("");
  }

  // HTTP answers take real time: frames run with a short sleep between them.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 10.0) {
    // The limit is wall-clock time, not frames. The condition is tested first, so one that already
    // holds runs no frame.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      runtime.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  int64_t SizeOf(const Labels& labels) {
    // -2 means no answer yet; 0 and -1 are both real answers of GetDownloadSize.
    int64_t size = -2;
    downloader->StartRoutine(downloader->GetDownloadSize(labels, [&](int64_t bytes) { size = bytes; }));
    EXPECT_TRUE(RunUntil([&] { return size != -2; }));
    return size;
  }

  // Declared first and so destroyed last: the server and the log capture go away while the runtime
  // still exists.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  Testing::ContentTestServer server;
  RemoteContentDownloader* downloader = nullptr;
  std::vector<System::Guid> started;
  std::vector<std::pair<System::Guid, bool>> ended;
};

TEST_F(RemoteContentTest, ABundleComesOverHttpOnceAndIsThenOnTheDevice) {
  EXPECT_EQ(SizeOf({"Meadow"}), 1200);
  const System::Guid first = downloader->DownloadAssets({"Meadow"});
  // The second request comes before any frame has run, so it must find the entry that
  // DownloadAssets listed before starting its routine.
  EXPECT_EQ(downloader->DownloadAssets({"Meadow"}), first);  // joined while it runs
  ASSERT_TRUE(RunUntil([&] { return !ended.empty(); }));
  EXPECT_EQ(started, std::vector<System::Guid>{first});
  EXPECT_EQ(ended, (std::vector<std::pair<System::Guid, bool>>{{first, true}}));
  // Two requests led to one start event, one end event and one HTTP fetch.
  EXPECT_EQ(server.Requests("meadow.bundle"), 1);
  EXPECT_TRUE(downloader->downloadedLabels.contains("Meadow"));
  EXPECT_EQ(SizeOf({"Meadow"}), 0);
  // The label is recorded now, so no download starts and the empty GUID comes back.
  EXPECT_EQ(downloader->DownloadAssets({"Meadow"}), System::Guid::Empty);

  auto load = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>("Habitat_Meadow");
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  ASSERT_TRUE(load.Result());
  EXPECT_EQ(load.Result()->text(), "meadow content");
}

// The running {Meadow} lacks Bog, so the wider request gets its own download. Bog alone is then
// found in that second one.
TEST_F(RemoteContentTest, ARunningDownloadIsJoinedOnlyWhenItFetchesEveryLabelAsked) {
  const System::Guid meadow = downloader->DownloadAssets({"Meadow"});
  const System::Guid both = downloader->DownloadAssets({"Meadow", "Bog"});
  EXPECT_NE(both, meadow);
  EXPECT_EQ(downloader->GetActiveDownloadGuid({"Bog"}), both);
  ASSERT_TRUE(RunUntil([&] { return ended.size() == 2; }));
  EXPECT_TRUE(downloader->downloadedLabels.contains("Bog"));
  EXPECT_EQ(SizeOf({"Meadow", "Bog"}), 0);
}

TEST_F(RemoteContentTest, AFailedSizeQueryOrFetchMeansTheContentIsStillNeeded) {
  std::optional<bool> required;
  downloader->CheckDownloadRequired({"NoSuchLabel"}, [&](bool needed) { required = needed; });
  ASSERT_TRUE(RunUntil([&] { return required.has_value(); }));
  // The failed query reports -1, which is not 0 and therefore counts as needed.
  EXPECT_TRUE(*required);

  // The catalogue still lists Bog, but its bundle can no longer be served.
  server.Remove("bog.bundle");
  const System::Guid bog = downloader->DownloadAssets({"Bog"});
  ASSERT_TRUE(RunUntil([&] { return !ended.empty(); }));
  EXPECT_EQ(ended.front(), std::make_pair(bog, false));
  // A failed end leaves the label unrecorded but still removes the entry, so a later request
  // starts afresh instead of joining a dead download.
  EXPECT_FALSE(downloader->downloadedLabels.contains("Bog"));
  EXPECT_TRUE(downloader->activeDownloads.empty());

  // Every label known to be here: answered inside the call.
  downloader->downloadedLabels.insert("Meadow");
  required.reset();
  downloader->CheckDownloadRequired({"Meadow"}, [&](bool needed) { required = needed; });
  EXPECT_EQ(required, false);
}

TEST_F(RemoteContentTest, ALoadFetchesWhatIsNotHereAndATornBundleIsFetchedAgain) {
  const std::string body = "fern content";
  const auto crc = static_cast<uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
  server.Put("fern.bundle", body);
  Engine::AddressableEntry fern{"Habitat_Fern", "TextAsset", "Fern.txt", {"Fern"}, 12, 1, "fern.bundle"};
  fern.crc = crc;
  Engine::AddressablesCatalog::Add(fern);
  // Loads the asset through to its text. The text is copied out before the handle is released, and
  // a failed load gives "(failed)".
  const auto load = [&] {
    auto handle = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>("Habitat_Fern");
    EXPECT_TRUE(RunUntil([&] { return handle.IsDone(); }));
    const std::string text = handle.Result() ? handle.Result()->text() : std::string("(failed)");
    // Given back, so that the next load reads the bundle again.
    if (handle.IsValid()) Engine::Addressables::Release(handle);
    return text;
  };
  // No DownloadAssets call came before this: loading an asset fetches its missing bundle by
  // itself.
  EXPECT_EQ(load(), body);
  EXPECT_EQ(server.Requests("fern.bundle"), 1);

  // Finds the one finished file in the cache folder; files ending in .part are skipped.
  std::filesystem::path kept;
  for (const auto& entry : std::filesystem::directory_iterator(Engine::Application::persistentDataPath() + "/ContentCache"))
    if (entry.path().extension() != ".part") kept = entry.path();
  // Cuts the kept 12-byte file to "fern", so it no longer fits its entry.
  std::filesystem::resize_file(kept, 4);
  EXPECT_EQ(load(), "(failed)");  // the torn copy is not read
  // The full 12 bytes are wanted again, which shows that the torn copy no longer counts as
  // present.
  EXPECT_EQ(SizeOf({"Fern"}), 12);
  EXPECT_EQ(load(), body);
  // The failed load and the good one after it add a single request between them.
  EXPECT_EQ(server.Requests("fern.bundle"), 2);

  // One that arrives torn is not kept.
  server.Put("moss.bundle", "fern cont");
  // The entry is reused with a new key and bundle but keeps the checksum and size of the full
  // text, which the 9 bytes served here cannot meet.
  fern.key = "Habitat_Moss";
  fern.bundle = "moss.bundle";
  Engine::AddressablesCatalog::Add(fern);
  auto moss = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>("Habitat_Moss");
  ASSERT_TRUE(RunUntil([&] { return moss.IsDone(); }));
  EXPECT_EQ(moss.Status(), Engine::AsyncOperationStatus::Failed);
  EXPECT_NE(Engine::ExceptionMessage(moss.OperationException()).find("arrived torn"), std::string::npos);
  // Only the fern bundle is left in the folder: neither a moss bundle nor a partial file stays
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kept.parent_path()), std::filesystem::directory_iterator()),
            1);
}

// The first attempt and five retries all fail, which makes six logged failures before the popup.
TEST_F(RemoteContentTest, TheStartupStepRetriesFiveTimesThenAsksAndARetryThatWorksCompletes) {
  server.Remove("meadow.bundle");
  std::vector<std::string> popups;
  std::function<void()> retry;
  Ports::Testing::ScopedFakePopups popupsPort;
  popupsPort->onShow = [&](const std::string& popup, const ArgBundle& args) {
    popups.push_back(popup);
    // The arguments are captured by copy, so the test can press "OnYes" long after the popup call
    // has returned.
    retry = [args] { args.GetListner("OnYes")(ArgBundle()); };
  };
  auto* step = Engine::GameObject::Create("RemoteContentLoader")->AddComponent<RemoteContentLoader>();
  step->requiredLabels = {"Meadow"};
  ASSERT_TRUE(step->Initalize());
  ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
  EXPECT_EQ(popups, std::vector<std::string>{"GenericConfirmPopup"});
  std::ifstream in(Vendors::CrashReporter::FilePath());
  const std::string crash{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The number in each line is the count of attempts made so far, hence 1 to 6.
  for (int i = 1; i <= 6; ++i) {
    EXPECT_NE(crash.find("RemoteContent Download Fail (" + std::to_string(i) + ")"), std::string::npos) << i;
  }
  EXPECT_FALSE(step->IsCompleted());

  server.Put("meadow.bundle", "meadow content");
  // The step's first routine is still waiting for the content, so one good attempt is enough to
  // let it finish.
  retry();
  ASSERT_TRUE(RunUntil([&] { return step->IsCompleted(); }));
  // A failure of the seventh attempt would have shown a second popup.
  EXPECT_EQ(popups.size(), 1u);
}

}  // namespace
