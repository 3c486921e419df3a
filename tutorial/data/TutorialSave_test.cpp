/*
 * Pins down the exact text of the file, the round trip through it, and what is kept when reading
 * or writing fails. Because the variables also live in a singleton, the tests that are about the
 * file drop that instance first, so the values they see can only have come from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/engine/Application.h"
#include "platform/system/AtomicFile.h"
#include "tutorial/data/TutorialSave.h"
#include "tutorial/data/testing/TutorialTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

class TutorialSaveTest : public TutorialTest {
 protected:
  static std::string File() {
    std::string text;
    System::AtomicFile::Read(TutorialSave::FilePath(), text);
    return text;
  }
  // What a new process reads back from the file.
  static TutorialSave::Map ReadInNewProcess() {
    // Without this, Read would fall back on the variables still in memory when the file is
    // unreadable, and hide the failure.
    TutorialSave::Forget();
    return TutorialSave::Read();
  }
};

TEST_F(TutorialSaveTest, TheFileHoldsAHeaderAndOneLinePerVariable) {
  TutorialSave::Write({});
  EXPECT_EQ(File(), "uid,valueString\n");
  struct Case {
    TutorialSave::Map variables;
    const char* file;
  };
  // Records follow the map's byte order, which puts capitals before small letters, so TUT_level1
  // comes ahead of autoskip. The lone quote is written bare because its record is also the last
  // one.
  const Case cases[] = {
      {{{"TUT_level1", "1"}, {"autoskip", "1"}}, "uid,valueString\nTUT_level1,1\nautoskip,1"},
      {{{"k", "a,b"}}, "uid,valueString\nk,\"a,b\""},
      {{{"k", "a;b"}}, "uid,valueString\nk,\"a;b\""},
      {{{"k", "\""}}, "uid,valueString\nk,\""},
      {{{"k", ""}}, "uid,valueString\nk,"},
  };
  for (const Case& c : cases) {
    TutorialSave::Write(c.variables);
    EXPECT_EQ(File(), c.file);
  }
}

TEST_F(TutorialSaveTest, EveryKeyAndValueReadsBackAsWritten) {
  // The key names steer the sorting: "zz last" ends up last, so its lone quote is written bare,
  // while the one under "lone quote not last" has to be quoted to keep the next record apart.
  const TutorialSave::Map variables{
      {"plain", "1"},
      {"comma", "a,b"},
      {"quote inside quotes", "say \"hi\", then go"},
      {"lone quote not last", "\""},
      {"quoted", "\"x\""},
      {"line break", "one\ntwo"},
      {"a,key", "v"},
      {"#hash", "h"},
      {"zz last", "\""},
  };
  TutorialSave::Write(variables);
  EXPECT_EQ(ReadInNewProcess(), variables);
}

TEST_F(TutorialSaveTest, ColumnsAreReadByName) {
  // The columns are swapped against what Text writes, so reading by position would mix up keys and
  // values.
  System::AtomicFile::Write(TutorialSave::FilePath(), "valueString,uid\n1,TUT_level3\n0,autoskip");
  EXPECT_EQ(ReadInNewProcess(), (TutorialSave::Map{{"TUT_level3", "1"}, {"autoskip", "0"}}));
}

TEST_F(TutorialSaveTest, ABrokenFileIsOnlyLogged) {
  // The length is given because the text holds a zero byte, at which a plain C string would end:
  // three bytes and seven letters make 10.
  const std::string broken[] = {"", "\"unclosed,\n", std::string("\xFF\xFE\x00garbage", 10), "uid\n,,,,\n\"\"\"\n"};
  for (const std::string& text : broken) {
    System::AtomicFile::Write(TutorialSave::FilePath(), text);
    TutorialSave::Forget();
    EXPECT_NO_THROW(TutorialSave::Read()) << text;
  }
}

TEST_F(TutorialSaveTest, ResetDeletesTheFile) {
  TutorialSave::Write({{"TUT_level1", "1"}});
  ASSERT_TRUE(std::filesystem::exists(TutorialSave::FilePath()));
  TutorialSave::Reset();
  EXPECT_FALSE(std::filesystem::exists(TutorialSave::FilePath()));
  // The file is gone and the instance forgotten, so neither source can supply the old value.
  EXPECT_TRUE(ReadInNewProcess().empty());
}

TEST_F(TutorialSaveTest, AFailedWriteIsLoggedAndTheVariablesStay) {
  // The data folder is a file: nothing can be written below it.
  const std::string blocked = Engine::Application::persistentDataPath() + "/blocked";
  // Creates the plain file that then stands where the data folder should be.
  System::AtomicFile::Write(blocked, "x");
  Engine::Application::SetPersistentDataPath(blocked);
  log.lines.clear();
  TutorialSave::Write({{"TUT_level1", "1"}});
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_EQ(TutorialSave::Instance().GetVariable("TUT_level1"), "1");
  // There is no file to read below the blocked path, so Read returns what is held in memory.
  EXPECT_EQ(TutorialSave::Read(), (TutorialSave::Map{{"TUT_level1", "1"}}));
}

TEST_F(TutorialSaveTest, OneVariableChangeWritesTheFileAndSendsTheProgressOnce) {
  account->writes.clear();
  Player().SetTutorialVariable("TUT_level1", "1");
  EXPECT_EQ(File(), "uid,valueString\nTUT_level1,1");
  int sent = 0;
  // count gives 0 or 1 for each write, so the sum is the number of writes that carried the
  // progress.
  for (const auto& write : account->writes) sent += static_cast<int>(write.data.count("TutorialProgress"));
  EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
