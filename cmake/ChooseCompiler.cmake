# Debian 12's default compilers are too old, so look for a newer one, unless CXX names one.
if(NOT DEFINED ENV{CXX} AND NOT CMAKE_CXX_COMPILER)
  find_program(CMAKE_CXX_COMPILER NAMES clang++-16 clang++-19 clang++-18 clang++-17 clang++ g++-14 g++-13 g++)
endif()
