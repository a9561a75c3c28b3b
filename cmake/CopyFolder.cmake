# cmake -DFROM=FOLDER -DTO=FOLDER -P CopyFolder.cmake: TO becomes a copy of FROM, each file
# keeping its time, so a compressed copy made beside its file stays newer than it and is
# not made again (cmake -E copy_directory gives every file the time of the copy).
file(REMOVE_RECURSE ${TO})
file(COPY ${FROM}/ DESTINATION ${TO})
