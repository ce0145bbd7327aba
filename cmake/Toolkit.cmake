# wxWidgets from Debian, as one imported target whose headers count as system
# headers so that -Wall -Wextra speak only about our own code.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(tremolink_wx INTERFACE)
target_include_directories(tremolink_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tremolink_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(tremolink_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(tremolink_wx INTERFACE ${wxWidgets_LIBRARIES})
