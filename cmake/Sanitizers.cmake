# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build; any report aborts.
if(TEMBRIK_SANITIZE)
  set(_tembrik_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_tembrik_san})
  add_link_options(${_tembrik_san})
endif()
