# `cmake --install` gives a folder that runs from anywhere: bin/ripple-run
# finds its content in ../share/ripple-run.
install(TARGETS ripple-run RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content/ DESTINATION share/ripple-run OPTIONAL)
