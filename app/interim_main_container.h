// The main container until the screens' own exists: the main window and the
// menu panel, each for a view of its own that answers neutrally, and a
// task list that loads nothing.
#pragma once

#include <memory>

#include "app/main_container.h"

std::unique_ptr<CStartMainContainer> CreateInterimMainContainer();
