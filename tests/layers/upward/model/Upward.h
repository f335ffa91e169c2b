#pragma once
// A model header that reaches up to the command layer: the layer check must refuse it.

#include "ui/AppState.h"
