// A core file that includes a window: the layer check must refuse it.

#include "analysis/gui/DialogProcess.h"
