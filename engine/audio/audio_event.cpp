/*
 * Turns a recorded event into one short line of text whose wording depends on its kind. The source
 * id is left out, so equal requests from two sources read the same; a test that must tell them
 * apart has to compare the field.
 */
#include "engine/audio/audio_event.h"

#include <sstream>

namespace engine {

std::string AudioEvent::ToString() const {
  std::ostringstream out;
  switch (kind) {
    case Kind::Play:
      out << "play " << clip << " volume " << value << (loop ? " loop" : "");
      break;
    case Kind::OneShot:
      out << "one-shot " << clip << " volume " << value;
      break;
    case Kind::Stop:
      out << "stop";
      break;
    case Kind::Pause:
      out << "pause";
      break;
    case Kind::UnPause:
      out << "unpause";
      break;
    case Kind::Volume:
      out << "volume " << value;
      break;
    case Kind::Pitch:
      out << "pitch " << value;
      break;
  }
  return out.str();
}

}  // namespace engine
