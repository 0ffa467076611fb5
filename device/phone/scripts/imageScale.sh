#!/bin/sh
# imageScale.sh SOURCE WIDTH HEIGHT TARGET MAX_PIXELS
#
# Fits a picture of the XML browser to the screen. The verdict is 1 when it is done, 2 when the picture has too many
# pixels and 0 for any other failure. The browser compares the whole file, so there must be no line end.

scaler=$(command -v imagescale) && LC_ALL=C.UTF-8 timeout 30 ${PHONE_EMULATOR:-} "$scaler" "$@"
case $? in
    0) verdict=1 ;;
    2) verdict=2 ;;
    *) verdict=0 ;;
esac
printf %s "$verdict" > "${PHONE_ROOT:-}/tmp/imageScale.out"
