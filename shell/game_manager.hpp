#pragma once
#include <glm/vec3.hpp>

namespace sm {

// Small values that scripts of different scenes share, for the life of the process.
struct GameManager {
  bool check = false;
  int i_is_getInt = 0;
  bool b_tab_1 = false, b_tab_2 = false, b_tab_3 = false, b_tab_4 = false, b_tab_5 = false;
  bool b_gift_p_1 = false, b_gift_p_2 = false, b_gift_p_3 = false, b_gift_p_4 = false,
       b_gift_p_5 = false, b_gift_p_6 = false, b_gift_p_7 = false, b_gift_p_8 = false,
       b_gift_p_9 = false;
  glm::vec3 is_old_position{0};
  bool b_is_tf = false;
  float f_is_scaling = 0;
  int unicorn_idt = 0;
  int Clr_1 = 0, Clr_2 = 0, Clr_3 = 0;
  int Select = 0;
  int simple = 0;
  int Box = 0;
  int Next_1 = 0, Next_2 = 0, Next_3 = 0, Next_4 = 0, Next_5 = 0;
  int Home_1 = 0, Home_2 = 0, Home_3 = 0, Home_4 = 0, Home_5 = 0;
  int tk_btnActive_1 = 0, tk_btnActive_2 = 0, tk_btnActive_3 = 0, tk_btnActive_4 = 0,
      tk_btnActive_5 = 0;

  // Made on first use, all zero.
  static GameManager& Instance();
  // Forgets the instance, so that a test starts as a fresh process would.
  static void reset();
};

}  // namespace sm
