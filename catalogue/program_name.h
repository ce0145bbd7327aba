// The program's name as the user sees it: the edition brand, message
// captions, print jobs and the settings file.
#pragma once

constexpr char kProgramName[] = "Tremolink";
