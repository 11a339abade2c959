#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "standin/Standin.h"

namespace parlour::test {

// Makes what a broken or hostile server might send. Half of it is built from nothing, by reflection over the schemas.
// The other half is something that the stand-in has really sent, with a few values spoilt, which gets much further into
// a handler than noise does.
class Forger {
 public:
  Forger(Random& random, standin::Standin& standin);

  // Sends one message, on the link that such a message would come by.
  void inject();
  // The same JSON text with some of its values replaced, or else cut short.
  std::string spoilJson(const std::string& text);

 private:
  using Field = google::protobuf::FieldDescriptor;
  struct Sample {
    standin::Server* server;
    host::wire::Frame frame;
  };

  void chooseTypes();
  Sample invented();
  Sample spoilt();
  void fill(standin::Message& message, int depth);
  void spoil(standin::Message& message, int depth);
  void invent(standin::Message& message, const Field& field, int depth);
  // Sets the field, or appends to it if it is a list.
  void put(standin::Message& message, const Field& field, int depth);
  std::int64_t number();
  double real();
  std::string text();

  Random& random_;
  standin::Standin& standin_;
  // How often a value is an extreme one rather than a likely one.
  float hostility_;
  // A few types at a time: among all of them there is always one that soon throws the player out.
  std::vector<std::string> types_;
  std::map<std::string, Sample> samples_;
  std::uint64_t sampleChoice_;
};

}  // namespace parlour::test
