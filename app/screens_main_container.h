// The main container of the screens as the application's start and exit
// see it: the main window with its panes, the task list "menu" with the
// first task's screen, the help of the current place and the end.
#pragma once

#include <memory>

#include "app/main_container.h"

// The product's exit question goes with it.
std::unique_ptr<CStartMainContainer> CreateScreensMainContainer();
