#include "shell/register.hpp"

namespace sm::shell {

void registerScripts(ScriptRegistry&) {}

}  // namespace sm::shell
