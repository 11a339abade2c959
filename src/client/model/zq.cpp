/*
 * Turns a rank's digits into font letters: "12/30" in upper case becomes "BC/da", the slash itself
 * staying.
 */
#include "client/model/zq.h"

namespace parlour::zq {

std::string getLogicRankString(std::string_view rank, bool upperCase) {
  std::string letters(rank);
  char zero = upperCase ? 'A' : 'a';
  for (char& c : letters) {
    if (c == '/') {
      zero = 'a';
    } else if (c >= '0' && c <= '9') {
      c = static_cast<char>(zero + (c - '0'));
    }
  }
  return letters;
}

}  // namespace parlour::zq
