/*
 * Drives the content download check, the asset spawner and a sample dialog the way a tester would,
 * by pressing their buttons and stepping time. The fixture provides one asset key that loads and
 * one that fails, and each content test lists its habitats from these. The check talks to the
 * player through message boxes, so the tests find a box by its title, press it and wait for the
 * next one. The enabled flag and the habitat list are static state shared by all tests, which is
 * why the fixture resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/assets/AddressablesCatalog.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/GameManager.h"
#include "tools/test/TestAddressable.h"
#include "tools/test/TestManger.h"
#include "tools/test/TestModeAssetBundleDownloading.h"
#include "tuning/habitats/HabitatTuning.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/testing/PopupTestSupport.h"

namespace {

using Harrowind::TQV::HabitatTuning;
using Harrowind::TQV::MessageBoxHelper;

class ContentTest : public UISystem::Testing::PopupTest {
 protected:
  ContentTest() {
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    app->popupManager = manager;
    Engine::Templates::Register("Test/Habitat", [] { return Engine::GameObject::Create("Habitat"); });
    Engine::AddressablesCatalog::Add({"Hab_Good", "Template", "Test/Habitat"});
    // This key is in the catalog but names a template that is not registered, so loading it fails;
    // it stands for a broken download.
    Engine::AddressablesCatalog::Add({"Hab_Torn", "Template", "Test/NoSuchTemplate"});
    // The flag is static and would carry over from an earlier test, where a true value makes
    // StartTestMode do nothing.
    TestModeAssetBundleDownloading::IsEnabled = false;
    TestScreenTemplates::Register(*manager->popupPrefabGroup);
  }
  ~ContentTest() override {
    // The habitat list belongs to a singleton that outlives the fixture, so entries left here
    // would show up in later tests.
    HabitatTuning::Instance().Habitats.clear();
    TestModeAssetBundleDownloading::IsEnabled = false;
  }

  // Replaces the whole list. The order given is the order the check counts in, so the second pair
  // is reported as "2 / n".
  static void SetHabitats(std::initializer_list<std::pair<const char*, const char*>> list) {
    auto& habitats = HabitatTuning::Instance().Habitats;
    habitats.clear();
    for (const auto& [id, key] : list) {
      Harrowind::TQV::Habitat habitat;
      habitat.Id = id;
      habitat.asset = std::make_shared<Engine::AssetReferenceGameObject>(key);
      habitats.push_back(habitat);
    }
  }
  static MessageBox* Box(const std::string& title) { return MessageBoxHelper::Find("Title", title); }
  // Waits for the box in steps of a second, as the test's own waits are.
  MessageBox* WaitFor(const std::string& title, int seconds = 20) {
    // Looks before each step, so a box already open costs no time. With the default it gives up
    // after 20 simulated seconds and returns null.
    for (int i = 0; i < seconds && Box(title) == nullptr; ++i) runtime.AdvanceTime(1.0);
    return Box(title);
  }
  void PressOk(const std::string& title) {
    MessageBox* box = WaitFor(title);
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_NE(box, nullptr) << title;
    box->OnYesClick();
    runtime.AdvanceTime(0.5);
  }
  // Only creates the component. Its routine begins with Start, so callers run a frame before they
  // look for a box.
  TestModeAssetBundleDownloading* Run() {
    return Engine::GameObject::Create("Test")->AddComponent<TestModeAssetBundleDownloading>();
  }

  Harrowind::Utilities::Testing::TestLogCapture log;
  GameManager* app = nullptr;
};

TEST_F(ContentTest, StartingTwiceWhileRunningDoesNothing) {
  TestModeAssetBundleDownloading::IsEnabled = true;
  TestModeAssetBundleDownloading::StartTestMode();
  // Frames are run even though no box is expected, since a box that opens late would otherwise go
  // unnoticed.
  runtime.RunFrames(2);
  EXPECT_EQ(Box("TestMode"), nullptr);
  TestModeAssetBundleDownloading::IsEnabled = false;
  TestModeAssetBundleDownloading::StartTestMode();
  runtime.RunFrames(2);
  MessageBox* box = Box("TestMode");
  ASSERT_NE(box, nullptr);
  EXPECT_NE(MessageBoxHelper::Find("Message", "1.Habitat Tests\n2.Task Stage tests"), nullptr);
}

TEST_F(ContentTest, AFailedHabitatStopsItsPhaseButTheStagePhaseStillRuns) {
  // The failing habitat stands second of three, so the error must say "2 / 3", and the third,
  // though loadable, must never be tried.
  SetHabitats({{"hab_one", "Hab_Good"}, {"hab_two", "Hab_Torn"}, {"hab_three", "Hab_Good"}});
  TestModeAssetBundleDownloading* test = Run();
  runtime.RunFrames(1);
  EXPECT_TRUE(TestModeAssetBundleDownloading::IsEnabled);
  PressOk("Habitat Test");
  MessageBox* error = WaitFor("Habitat Error");
  ASSERT_NE(error, nullptr);
  EXPECT_NE(MessageBoxHelper::Find("Message", "Load fail 2 / 3 : hab_two"), nullptr);
  EXPECT_TRUE(log.Has("Loading 2 / 3 hab_two", Engine::LogType::Log));
  EXPECT_FALSE(log.Has("Loading 3 / 3 hab_three", Engine::LogType::Log));
  EXPECT_TRUE(log.Has("Async load Habitat success", Engine::LogType::Log));
  EXPECT_TRUE(log.Has("Async load Habitat fail", Engine::LogType::Log));
  error->OnCloseClick();
  runtime.AdvanceTime(0.5);
  PressOk("Task Stage Test");
  runtime.AdvanceTime(5.0);
  // The stage phase ran through, yet the earlier habitat failure still keeps the success box away.
  EXPECT_EQ(Box("Success"), nullptr);
  // What the habitat phase loaded is gone again.
  EXPECT_EQ(Engine::GameObject::Find("Habitat"), nullptr);
  // Destroying the component is what ends the mode; the flag is read a frame later, once it has
  // gone.
  Engine::Object::Destroy(test->gameObject());
  runtime.RunFrames(1);
  EXPECT_FALSE(TestModeAssetBundleDownloading::IsEnabled);
}

TEST_F(ContentTest, AllLoadingShowsTheSuccessBox) {
  SetHabitats({{"hab_one", "Hab_Good"}, {"hab_two", "Hab_Good"}});
  Run();
  runtime.RunFrames(1);
  PressOk("Habitat Test");
  PressOk("Task Stage Test");
  // Success needs both phases to pass, so both boxes are confirmed first.
  EXPECT_NE(WaitFor("Success"), nullptr);
  EXPECT_NE(MessageBoxHelper::Find("Message", "All resources are good\nExit to Main Menu"), nullptr);
  EXPECT_EQ(Box("Habitat Error"), nullptr);
}

TEST_F(ContentTest, SpawnTestLogsEveryLoadAndKeepsNothing) {
  auto* spawner = Engine::GameObject::Create("Spawner")->AddComponent<TestAddressable>();
  spawner->asset = "Hab_Good";
  spawner->SpawnTest();
  runtime.RunFrames(3);
  const auto valid = std::count_if(log.lines.begin(), log.lines.end(), [](const auto& line) {
    // The whole message is compared, so it has to match the logged text character by character,
    // dashes included.
    return line.message == "<ACTSTAGE> vaild : True ----------------------------------------";
  });
  EXPECT_EQ(valid, 5);
  // Five loads were logged, yet no child is left: whatever was spawned below the spawner has been
  // removed again.
  EXPECT_EQ(spawner->transform()->childCount(), 0);
}

TEST_F(ContentTest, ADialogsYesShowsItsSampleTextForASecond) {
  auto* samples = Engine::GameObject::Create("TestManger")->AddComponent<TestManger>();
  samples->Dialog1();
  runtime.RunFrames(2);
  auto* dialog = dynamic_cast<DialogPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->yesBtn);
  dialog->yesBtn->onClick.Invoke();
  runtime.RunFrames(1);
  auto* text = samples->GetComponentInChildren<Engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "Out of Moves");
  // The checks bracket the text's one second: it is still there after 0.5 seconds and gone after
  // 0.5 + 0.7 = 1.2.
  runtime.AdvanceTime(0.5);
  EXPECT_NE(samples->GetComponentInChildren<Engine::Text>(), nullptr);
  runtime.AdvanceTime(0.7);
  EXPECT_EQ(samples->GetComponentInChildren<Engine::Text>(), nullptr);
  // The dialog's no closes it.
  dialog->noBtn->onClick.Invoke();
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(manager->getOpenPopupCount(), 0);
}

}  // namespace
