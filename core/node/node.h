// Everything a node class and its users need: nodes with their reflection
// tables, arrays, the tree, paths, the access facade, cache and journal.
#pragma once

#include "core/node/calc_cache.h"
#include "core/node/change_journal.h"
#include "core/node/data_node.h"
#include "core/node/field_access.h"
#include "core/node/node_array.h"
#include "core/node/node_host.h"
#include "core/node/node_path.h"
#include "core/node/node_tree.h"
