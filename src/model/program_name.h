#pragma once
// Programs named by gestures: a program is its file name as the task manager shows it
// ("firefox.exe"), 8-bit text in the system code page like every other stored text.
#include <string>
#include <string_view>

namespace ostrel::model {

// Two names of one program: equal without regard to the case of A to Z, as Windows compares file
// names of its own letters.
bool SameProgram(std::string_view left, std::string_view right);

// What the command list shows after a row's command when the row belongs to `program`; empty for
// a row of every program.
std::string ProgramSuffix(std::string_view program);

// A command list row's text without the part that ProgramSuffix(program) added to it.
std::string_view WithoutProgramSuffix(std::string_view rowText, std::string_view program);

}  // namespace ostrel::model
