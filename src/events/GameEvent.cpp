#include "events/GameEvent.h"
