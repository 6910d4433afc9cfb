#include "server/web_assets.h"

namespace turnaj::server {

const WebAsset* findWebAsset(std::string_view path) {
  for (const WebAsset& asset : webAssets())
    if (asset.path == path) return &asset;
  return nullptr;
}

}  // namespace turnaj::server
