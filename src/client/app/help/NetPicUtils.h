#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/widgets/Sprite.h"
#include "host/Http.h"

namespace parlour {

// A cache of pictures from the web that downloads each URL once at a time. Unlike `LobbyUtils::loadIcon`, it also
// answers a failed download, with an empty picture.
class NetPicUtils : public Owner {
 public:
  using DownCallback = std::function<void(Sprite*)>;

  void getPic(Sprite* widget, const std::string& url, DownCallback downcallback = {});
  void removeFile(const std::string& url);

 private:
  struct Request {
    Handle<Sprite> widget;
    DownCallback downcallback;

    void answer(const std::string& picture) const;
  };

  static std::filesystem::path fileOf(const std::string& url);
  void onDownloaded(const std::string& url, const host::HttpResponse& response);

  std::map<std::string, std::vector<Request>> waiting_;
};

}  // namespace parlour
