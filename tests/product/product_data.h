// The product's screen data as the build made it: the items of the built
// screens, explanations and print archives, and the topic numbers of the
// help book's contents.
#pragma once

#include <string>

#include "screen_data_check.h"

// The screen items the product needs ("MENU" for the task list), names
// without ".SCR"; the ones of these that data lacks, joined by blanks.
std::string MissingProductScreens(const ScreenData& data);

// Reads qv2008.scr, qv2008.top and qv2008.pfr from the build's output folder and the
// help contents from data/help; what cannot be read is added to error.
ScreenData ReadBuiltScreenData(std::string& error);
