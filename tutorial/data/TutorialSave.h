#pragma once
// The local copy of the player's tutorial variables: "tutorialSteps.txt" in the data folder, a
// header line "uid,valueString" and one "key,value" line per variable, rewritten whole (through
// the atomic writer) at every change. Values that would not read back as written are put between
// double quotes with inner quotes doubled; a failed write is logged and the variables stay.
#include <map>
#include <memory>
#include <string>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class TutorialSave {
 public:
  struct Variant {
    std::string uid;
    std::string valueString;

    int32_t valueInt() const;
    void setValueInt(int32_t value);
    float valueFloat() const;
    void setValueFloat(float value);

    static constexpr auto Schema = System::Record<Variant>(System::Field("uid", &Variant::uid),
                                                           System::Field("valueString", &Variant::valueString));
  };
  using Map = std::map<std::string, std::string>;

  static std::string FilePath();

  static void Write(const Map& variables);
  static Map Read();
  static void Reset();
  static bool ReadFile();
  static void WriteFile();
  static bool IsAvaiable(const std::string& key);

  // The file's text for the variables (the header, then one line per variable).
  static std::string Text(const std::map<std::string, Variant>& variables);

  void SetVariable(const std::string& key, const std::string& value);
  std::string GetVariable(const std::string& key) const;

  static TutorialSave& Instance();
  // Forgets the singleton, as a fresh process has none.
  static void Forget() { instance_.reset(); }

 private:
  std::map<std::string, Variant> variables_;
  static inline std::unique_ptr<TutorialSave> instance_;
};

}  // namespace Harrowind::TQV
