#pragma once
// The virtual currencies of the title data (key "VirtualCurrency"): each code with its display
// name, the balance a new player starts with and how it recharges. The offline account takes the
// starting balances from here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class VirtualCurrency {
 public:
  struct Data {
    std::string CurrencyCode;
    std::string DisplayName;
    int32_t InitialDeposit = 0;
    int32_t RechargeMax = 0;
    int32_t RechargeRate = 0;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("CurrencyCode", &Data::CurrencyCode), System::Field("DisplayName", &Data::DisplayName),
        System::Field("InitialDeposit", &Data::InitialDeposit), System::Field("RechargeMax", &Data::RechargeMax),
        System::Field("RechargeRate", &Data::RechargeRate));
  };

  std::vector<Data> Currencies;

  // Reads an array of rows; bad JSON raises.
  static std::shared_ptr<VirtualCurrency> Create(std::string_view payload);
  // The first row of the code (exact comparison), or nothing.
  const Data* GetCurrencyData(std::string_view currencyCode) const;

  // The level designer's start reads the built-in copy once; neither keeps anything.
  static void LoadLocalFile();
  static void LoadJsonString(std::string_view json);
};

}  // namespace Harrowind::TQV
