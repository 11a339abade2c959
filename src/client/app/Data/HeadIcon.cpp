/*
 * Puts pictures into sprites, either downloaded or from the built-in frames. updateHeadIcon
 * chooses: a URL goes on to loadIcon, anything else is settled at once from the frames. Both first
 * remove the view's pending request, so that an older download cannot replace the newer picture.
 */
#include "client/app/Data/HeadIcon.h"

#include "client/Utils.h"
#include "client/model/GlobalUserItem.h"
#include "client/net/HttpManager.h"
#include "engine/Stage.h"

namespace parlour::LobbyUtils {
namespace {

// A download belongs to an empty child of its view. The next request for the view replaces that child, which drops
// the earlier completion.
constexpr const char* kPictureRequest = "headInfo";

void showPicture(Sprite& view, const std::string& picture, std::optional<Size> size) {
  if (size) view.setSize(*size);
  view.setImage(picture);
}

}  // namespace

void loadIcon(Sprite* view, const std::string& url, std::optional<Size> size, std::function<void()> done) {
  // Returning before the removal below lets a download already under way for this view finish.
  if (!view || url.empty() || url == "0") return;
  view->removeChild(kPictureRequest);
  Node* request = view->add();
  request->setName(kPictureRequest);
  HttpManager->downloadImage(url, request, [view, size, done = std::move(done)](const std::string& file) {
    view->removeChild(kPictureRequest);
    showPicture(*view, file, size);
    view->setVisible(true);
    if (done) done();
  });
}

void updateHeadIcon(Sprite* view, std::optional<std::string> head, std::optional<Size> size) {
  if (!view) return;
  const std::string wanted = head.value_or(GlobalUserItem->szThirdPartyUrl);
  if (Utils::CheckURL(wanted)) return loadIcon(view, wanted, size);

  view->removeChild(kPictureRequest);
  const std::string frame = "common/headicons/00" + wanted + ".png";
  // "7" looks for common/headicons/007.png; text that is not a number, or a number without a
  // frame, ends at 001.png.
  const bool builtIn = Utils::isDigits(wanted) && stage().resources().hasFrame(frame);
  showPicture(*view, builtIn ? frame : "common/headicons/001.png", size);
}

}  // namespace parlour::LobbyUtils
