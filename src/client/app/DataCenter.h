#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "client/app/Lobby/Data/ActivityData.h"
#include "client/app/Lobby/Data/BattleRecord.h"
#include "client/app/Lobby/Data/ExchangeData.h"
#include "client/app/Lobby/Data/Message.h"
#include "client/app/Lobby/Data/PlayerData.h"
#include "client/app/Lobby/Data/SSQData.h"
#include "client/app/Lobby/Data/TaskData.h"
#include "client/app/Lobby/Data/WarfareData.h"
#include "client/net/LobbyData.h"
#include "client/net/LoginData.h"

namespace parlour {

// The registry of the data objects. Each is made on its first request and kept for the run; it subscribes to its
// replies in its constructor, keeps plain records of them and announces every change with an E_ event.
class DataCenter : private LobbyData {
 public:
  // Makes the objects that have to hear the first logon. The game's own objects are made by their owners.
  void init();
  // At logout: forgets the last login and the desktop's device id, and empties every object that has a `reset`.
  void reset() override;
  void destroy() { objects_.clear(); }

  PlayerData& getPlayerData() { return getData<PlayerData>(); }
  ActivityData& getActivityData() { return getData<ActivityData>(); }
  TaskData& getTaskData() { return getData<TaskData>(); }
  Message& getMessage() { return getData<Message>(); }
  ExchangeData& getExchangeData() { return getData<ExchangeData>(); }
  BattleRecord& getBattleData() { return getData<BattleRecord>(); }
  WarfareData& getWarfareData() { return getData<WarfareData>(); }
  SSQData& getSSQData() { return getData<SSQData>(); }
  LoginData& getLoginData();

  // Also for the data objects of a single area.
  template <class Data>
  Data& getData() {
    Entry& entry = objects_[typeid(Data)];
    if (!entry.object) {
      const auto data = std::make_shared<Data>();
      entry.object = data;
      if constexpr (requires { data->reset(); }) entry.reset = [made = data.get()] { made->reset(); };
    }
    return *static_cast<Data*>(entry.object.get());
  }

 private:
  struct Entry {
    std::shared_ptr<void> object;
    std::function<void()> reset;
  };

  void reqUpdateResource() override { getPlayerData().reqUpdateResource(); }
  void reqTaskInfo() override { getTaskData().reqTaskInfo(); }
  void setMessages(const Json& mails) override { getMessage().set(mails); }
  void deleteAllReadMessage() override { getMessage().deleteAllReadMessage(); }
  void onGetAttachMessage(const AttachResult& result) override { getMessage().onGetAttachMessage(result); }

  std::map<std::type_index, Entry> objects_;
  Service<LobbyData>::Binding binding_{*this};
};

inline constexpr Service<DataCenter> GDataCenter;

}  // namespace parlour
