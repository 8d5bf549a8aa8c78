#!/bin/sh
# The news feed's download program: writes the feed at the address in $1 to standard output.
# A local path or a file: address is read directly (no network needed); anything else goes through curl
# when it is installed. Without a way to fetch it writes nothing and fails. A feed is a few hundred KB: no
# more than 8 MB and one byte is passed on (the program reads 8 MB at most and refuses a larger feed).
# Its own errors (no such host, nobody at the address, no such file) would reach the terminal the program was
# started from, at every start: they go nowhere, and the exit status says it failed (the news window says
# what it could not fetch).
exec 2>/dev/null
adres=$1
[ -n "$adres" ] || exit 2
case $adres in
    file://*) pad=${adres#file://} ;;
    file:*) pad=${adres#file:} ;;
    /*) pad=$adres ;;
    *) pad= ;;
esac
if [ -n "$pad" ]; then
    exec head -c 8388609 -- "$pad"
fi
if command -v curl >/dev/null 2>&1; then
    exec curl -fsSL --max-time 20 --max-filesize 8388609 --proto =http,https -- "$adres"
fi
exit 1
