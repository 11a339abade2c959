/*
 * Shows web pictures through a disk cache whose files are named by the MD5 of their URL. A request
 * is answered from its file or queued under its URL, and the finished download answers the whole
 * queue.
 */
#include "client/app/help/NetPicUtils.h"

#include <utility>

#include "client/services.h"
#include "engine/Stage.h"
#include "host/Crypto.h"
#include "host/Files.h"

namespace parlour {

std::filesystem::path NetPicUtils::fileOf(const std::string& url) {
  return std::filesystem::path(GHost->device.getWritablePath()) / "download_pic" / host::md5(url);
}

void NetPicUtils::getPic(Sprite* widget, const std::string& url, DownCallback downcallback) {
  if (url.empty()) return;
  Request request{widget, std::move(downcallback)};
  // A stored file settles the request here, even when it yields no frame; removeFile clears the
  // way for a new download.
  if (const std::string file = fileOf(url); stage().resources().exists(file)) {
    if (stage().resources().hasFrame(file)) request.answer(file);
    return;
  }
  if (url.find("http") == std::string::npos) return;

  auto& requests = waiting_[url];
  requests.push_back(std::move(request));
  // The first request has already sent the download, and later ones just wait for it.
  if (requests.size() > 1) return;
  GHost->http.send({.url = url}, guarded(this, [this, url](const auto& response) { onDownloaded(url, response); }));
}

void NetPicUtils::onDownloaded(const std::string& url, const host::HttpResponse& response) {
  const std::string file = fileOf(url);
  const bool stored = response.status >= 200 && response.status <= 206 && host::writeFile(file, response.body);
  // The queue leaves the map before it is answered, because a callback may call getPic for the
  // same URL.
  const auto requests = waiting_.extract(url);
  for (const Request& request : requests.mapped()) request.answer(stored ? file : "common/null.png");
}

void NetPicUtils::Request::answer(const std::string& picture) const {
  if (!widget) return;
  widget->setImage(picture);
  widget->setVisible(true);
  if (downcallback) downcallback(widget.get());
}

void NetPicUtils::removeFile(const std::string& url) {
  std::error_code absent;
  std::filesystem::remove(fileOf(url), absent);
  stage().resources().forget(fileOf(url).string());
}

}  // namespace parlour
