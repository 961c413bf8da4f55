#include "ximage3_widget.h"
