#!/usr/bin/env bash
# The real Orca reads the browser edition in a real, headed browser (chromium
# or firefox) on a private X display, without the player pressing Orca+A:
# Orca must pass every key of the seeded voyage to the game and say, after
# each key, exactly the lines the game says for it, in order.
#   browser.sh chromium|firefox PAGE GAME OUT
source "$(dirname "$0")/lib.bash"
browser=$1 page=$2 game=$3
[ -n "${SR_INNER:-}" ] || exec dbus-run-session -- env SR_INNER=1 bash "$0" "$@"
sr_start_session "$4"
started=$(date +%s%N)
sr_start_desktop
url="file://$page?sound=off&seed=$SR_SEED"
profile=$HOME/$browser-profile
mkdir -p "$profile"
case $browser in
chromium)
    sr_background chromium --no-sandbox --user-data-dir="$profile" --force-renderer-accessibility \
        --no-first-run --no-default-browser-check --disable-gpu --password-store=basic \
        --disable-background-networking --disable-component-update --disable-sync \
        --window-position=0,0 --window-size=1280,1000 "$url" >"$SR_OUT/browser.log" 2>&1
    class='^(chromium|Chromium)$' ;;
firefox)
    cat > "$profile/user.js" <<'JS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("browser.startup.page", 0);
user_pref("accessibility.force_disabled", 0);
JS
    sr_background firefox-esr --no-remote --new-instance --profile "$profile" "$url" >"$SR_OUT/browser.log" 2>&1
    class='^(firefox-esr|Navigator)$' ;;
*) sr_fail "no such browser: $browser" ;;
esac
sr_wait_for_window --class "$class" > /dev/null
sleep "${SR_LOAD_SECONDS:-6}"   # the page loads; Orca says what it says of it
sr_play "${SR_STEP:-2}" "${SR_KEYS[@]}"
sleep 1
"$SR_LIB/voyage.py" "$game" "$SR_SEED" "$SR_OUT/transcript.txt" "${SR_KEYS[@]}"
"$SR_LIB/heard.py" "$SR_OUT" "$SR_OUT/transcript.txt" page | tee "$SR_OUT/heard.txt"
status=${PIPESTATUS[0]}
echo "$browser: run time $(( ($(date +%s%N) - started) / 1000000 )) ms"
exit $status
