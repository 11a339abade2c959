#pragma once

#include "proto/Login.pb.h"
#include "standin/games/Tables.h"

namespace parlour::standin {

// Every player's battle records, ten to a page, and the replays of their hands. Besides what is played in this run,
// each player has an invented past.
class Records : public Area {
 public:
  struct MatchRound {
    std::int64_t began, ended;
    std::int64_t score;
    int rank, fieldSize;
  };
  struct Hand {
    std::uint32_t id;
    std::int64_t began, ended;
    std::vector<std::int64_t> scores;      // by chair
    std::vector<Outgoing> recording = {};  // empty until an invented hand has been played
    bool played = true;                    // an invented hand is played before the list first shows it
  };
  // A private room, or one hand at a free table.
  struct Game {
    std::uint32_t id;
    const Room* room;
    Rules rules;
    std::string roomNumber;
    std::vector<Account*> players;  // by chair
    std::vector<Hand> hands = {};
  };
  struct Match {
    std::uint32_t id;
    const Room* room;
    UserId player;
    std::vector<MatchRound> rounds;
  };

  explicit Records(Standin& owner);

  void addMatch(const Account& account, const Room& room, const std::vector<MatchRound>& rounds);

  // How many private rooms, free hands and matches the past holds, for mahjong and for Dou Di Zhu each. It counts from
  // a player's first request on.
  int inventedGames = 14;

 private:
  void keepHand(Table& table);
  void inventPast(Account& account);
  void inventGame(Account& account, const Room& room, std::int64_t began, Random& random);
  void inventMatch(const Account& account, const Room& room, std::int64_t began, Random& random);
  using Page = pb::CMDGRGetUserScoreRecordListResp_7_13;

  Page page(Account& account, const pb::CMDGRGetUserRecordListReq_7_13& request);
  void sendReplay(Peer& peer, std::uint32_t handId);
  // Plays the invented hands of the games on this page, and tells whether there were any.
  bool playListed(const Page& page);
  void play(const Game& game, Hand& hand);
  std::vector<Outgoing> rehearse(const Game& played, Hand& hand);

  std::uint32_t lastId_ = 700000;
  std::deque<Game> games_;
  std::vector<Match> matches_;
  std::map<int, Game*> gameAtTable_;
  std::set<UserId> withPast_;
};

}  // namespace parlour::standin
