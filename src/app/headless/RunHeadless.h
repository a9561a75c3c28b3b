#pragma once
// `kalameh --headless ...`: reads the options and the script, then runs it.

#include <functional>
#include <string>
#include <vector>

namespace platform {
class SceneManager;
}

namespace kalameh::headless {

// args are the arguments after "--headless"; registerScenes fills the scene registry.
int RunHeadless(const std::vector<std::string>& args,
                const std::function<void(platform::SceneManager&)>& registerScenes);

}  // namespace kalameh::headless
