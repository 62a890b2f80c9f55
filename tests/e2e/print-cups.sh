#!/usr/bin/env bash
# File, Print in the real program sends one job to a CUPS queue: a cupsd of
# the test's own (its configuration, spool and socket in a temporary folder)
# with one cups-pdf queue, the default, that holds its jobs, so that nothing
# is written beyond the folder. Under openbox, Ctrl+P opens the print dialog
# with that queue chosen, and Return prints. The queue then holds one job: one
# landscape page named after the shown year. Print Setup then opens the print
# dialog as "Print Setup".
# It runs only as root and only when TEMBRIK_SYSTEM_TESTS=1 (CI sets it);
# otherwise it reports a skip (status 77).
#   print-cups.sh TEMBRIK
if [ "${TEMBRIK_SYSTEM_TESTS:-}" != 1 ]; then
  echo "skipped: runs a print server as root; set TEMBRIK_SYSTEM_TESTS=1 to run it"
  exit 77
fi
[ "$(id -u)" -eq 0 ] || { echo "this check needs root" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
export LC_ALL=C

# The print server's filters run as the group lp: they reach its folders.
cups="$work/cups"
mkdir -p "$cups/etc/ppd" "$cups/spool/tmp" "$cups/cache" "$cups/state" "$cups/log"
chgrp -R lp "$cups" && chmod -R 0775 "$cups" && chmod 0755 "$work"
cat >"$cups/etc/cupsd.conf" <<CONF
Listen $cups/cups.sock
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$cups/etc/cups-files.conf" <<CONF
ServerRoot $cups/etc
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
Sandboxing Relaxed
CONF
start_window_manager openbox
cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" 2>"$work/cupsd-stderr" &
cupsd_pid=$!
stop_cupsd() {
  kill "$cupsd_pid" 2>/dev/null || true
  wait "$cupsd_pid" 2>/dev/null || true
}
trap 'stop_manager; stop_cupsd; cleanup' EXIT
export CUPS_SERVER="$cups/cups.sock"
retry_for 30 lpstat -r >/dev/null 2>&1 || fail "cupsd did not start: $(cat "$work/cupsd-stderr")"
# lpadmin warns that printer drivers (the PPD) are deprecated; cups-pdf has no other way.
retry_for 30 lpadmin -p TembrikPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
  -o job-hold-until-default=indefinite 2>"$work/lpadmin-stderr" || fail "no cups-pdf queue: $(cat "$work/lpadmin-stderr")"
lpadmin -d TembrikPDF

start_tembrik
window="$(wait_for_window 'Untitled - Tembrik')" || fail "no window named Untitled - Tembrik"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+p
dialog="$(wait_for_window 'Print')" || fail "no Print dialog"
xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers Return
retry_for 30 bash -c "lpstat -o TembrikPDF | grep -q ." || fail "the queue received no job"
jobs="$(lpstat -o TembrikPDF | wc -l)"
echo "queue TembrikPDF: $jobs job(s); $(lpstat -W not-completed -o TembrikPDF)"
((jobs == 1)) || fail "the queue received $jobs jobs"
# The job's document: the year's page, one landscape page named after the year.
info="$(pdfinfo "$cups"/spool/d00001-001)" || fail "the job's document is no PDF"
grep -q '^Pages: *1$' <<<"$info" || fail "the job's document has not one page: $info"
grep -q '^Title: *Tembrik 2000$' <<<"$info" || fail "the job is not named after the year: $info"
read -r width height < <(awk '/^Page size:/ { print $3, $5 }' <<<"$info")
awk -v w="$width" -v h="$height" 'BEGIN { exit !(w > h) }' || fail "the page is not landscape: $info"

# With a printer there, Print Setup is the print dialog that chooses it.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+f r
setup="$(wait_for_window 'Print Setup')" || fail "no Print Setup dialog"
close_with_key "$setup" 'Print Setup' Escape
exit_from_menu
