#pragma once
// What an endless cup asks of the endless climb's controller, which implements this: how varied
// the obstacles may be by now, the praise at a scoring cup, and placing the next cup.
namespace game {

class EndlessCupHost {
 public:
  virtual ~EndlessCupHost() = default;
  // 0 before the climb has set it, then 1 to 7 as the score grows.
  virtual int TotalRandom() const = 0;
  virtual void ActiveText(float x, float y, float z) = 0;
  virtual void OnShotSuccess() = 0;
};

}  // namespace game
