#pragma once
// The phone page, the live page and what they load, built into the program from web/ (a build
// step writes them into a source of the build tree), so that nothing is served from the disk.
// web/index.html is served at "/", web/NAME.html at "/NAME", any other file at "/FILE".
#include <span>
#include <string_view>

namespace turnaj::server {

struct WebAsset {
  std::string_view path;         // "/", "/live", "/phone.js"
  std::string_view contentType;  // with its charset
  std::string_view body;
};

// Every file of web/, as the build found them.
std::span<const WebAsset> webAssets();
// The asset served at a path; nullptr for none.
const WebAsset* findWebAsset(std::string_view path);

}  // namespace turnaj::server
