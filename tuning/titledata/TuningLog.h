#pragma once
// The tuning tables' log lines, in one place so that every table logs the same way.
#include <exception>
#include <string_view>

namespace Harrowind::TQV::TuningLog {

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& e);

}  // namespace Harrowind::TQV::TuningLog
