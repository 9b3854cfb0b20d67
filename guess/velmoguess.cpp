#include "guess/guess_program.hpp"

int main() {
  return dmd::run_guess("velmoguess", dmd::Family::minimum_bias);
}
