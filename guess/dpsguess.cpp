#include "guess/guess_program.hpp"

int main() {
  return dmd::run_guess("dpsguess", dmd::Family::prolate);
}
