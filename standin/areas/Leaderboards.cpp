#include <algorithm>

#include "standin/Standin.h"

namespace parlour::standin {
namespace {

constexpr std::size_t kPlaces = 20;

using Measure = std::int64_t (*)(const Account&);

std::int64_t fortune(const Account& account) { return account.gold; }

// Nobody's day is kept: the regulars are credited with a share of their fortune, and a person with each hand won.
std::int64_t winningsToday(const Account& account) {
  return account.isBot ? account.gold / (20 + account.id * 7 % 31) : std::int64_t{account.wins} * 500;
}

// The rankings by gold beans and by the day's winnings. Each ends with the entry of whoever asks.
class Leaderboards : public Area {
 public:
  explicit Leaderboards(Standin& owner) : Area(owner) {
    http.on("rank-list/gold-top", [this](const HttpCall& call) { return ranking(call.account(), "gold", fortune); });
    http.on("rank-list/day-gold-top",
            [this](const HttpCall& call) { return ranking(call.account(), "num", winningsToday); });
  }

 private:
  Json ranking(Account& asker, const char* field, Measure measure) const {
    std::vector<Account*> listed = accounts.bots();
    listed.push_back(&asker);
    std::ranges::stable_sort(listed, std::greater(), [measure](const Account* account) { return measure(*account); });
    listed.resize(std::min(listed.size(), kPlaces));
    listed.push_back(&asker);

    Json rows = Json::array();
    for (const Account* account : listed) {
      rows.push(Json::object({{"user_id", std::to_string(account->id)},
                              {"nick_name", account->nickName},
                              {"head_url", account->head},
                              {field, measure(*account)}}));
    }
    return rows;
  }
};

}  // namespace

STANDIN_AREA(Leaderboards);

}  // namespace parlour::standin
