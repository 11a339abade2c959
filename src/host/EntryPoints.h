#pragma once

#include <string>

namespace parlour::host {

// What the host calls in the client, always on the UI thread: `onInit` once, `onUpdate` every frame, the bridges'
// results between two frames, and `onDestroy` last.
class EntryPoints {
 public:
  virtual ~EntryPoints() = default;

  virtual void onInit() = 0;
  virtual void onUpdate(float seconds) = 0;
  virtual void onDestroy() = 0;

  virtual void onRespLogin(const std::string& code) = 0;
  virtual void onQuickLogin(const std::string& uid, const std::string& username, const std::string& token) = 0;
  virtual void onQuickLogout() = 0;
  virtual void onQuickChangeUser(const std::string& uid, const std::string& username, const std::string& token) = 0;
  virtual void onIOSChargeToSever(const std::string& receipt, const std::string& prepayId,
                                  const std::string& gearId) = 0;

  // The phone applications announce these too; the client has no use for them.
  virtual void onAudioStart(const std::string& = {}, const std::string& = {}) {}
  virtual void onAudioEnd(const std::string& = {}, const std::string& = {}) {}
  virtual void onAppCallUpCheckClip(const std::string& = {}, const std::string& = {}) {}
  virtual void ChargeRstCallBack(const std::string& = {}, const std::string& = {}) {}
  virtual void onSdkHttpRequest(const std::string& = {}, const std::string& = {}) {}
  virtual void onIGIMLogin(const std::string& = {}, const std::string& = {}) {}
  virtual void onRecordInfo(const std::string& = {}, const std::string& = {}) {}
  virtual void onRecordError(const std::string& = {}, const std::string& = {}) {}
  virtual void onRecordFinished(const std::string& = {}, const std::string& = {}) {}
  virtual void onSaveGroupId(const std::string& = {}, const std::string& = {}) {}
};

}  // namespace parlour::host
