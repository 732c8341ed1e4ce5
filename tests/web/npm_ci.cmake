# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the page's tests take from npm (package.json and its lock in SOURCE) into
# FOLDER, exactly as locked: cmake -DNPM=... -DSOURCE=... -DFOLDER=... -P npm_ci.cmake
if(NOT NPM)
  message(FATAL_ERROR "npm is not installed: ./run.sh installs it")
endif()
file(MAKE_DIRECTORY ${FOLDER})
file(COPY ${SOURCE}/package.json ${SOURCE}/package-lock.json DESTINATION ${FOLDER})
execute_process(COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
                WORKING_DIRECTORY ${FOLDER} COMMAND_ERROR_IS_FATAL ANY)
