#include "app/Game.h"

namespace gatefall {
int RunGame(int, char**) { return 0; }
}
