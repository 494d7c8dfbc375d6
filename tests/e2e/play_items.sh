# The items and stun scenarios of play.sh, and their helpers; sourced by play.sh, never run.
# shellcheck shell=bash disable=SC2154

pad_enabled() { timeout 30 "$py" "$screen_py" pad --pid "$app" --window Crumblet --enabled "$@"; }

# Sets rate to the speed in px/s at which a bread flies left between two looks $1 s apart,
# the first showing it at x $2 or more, and rate_from and rate_to to the moments (ms) before the
# first and after the second. Returns 1 when there is no such pair within $3 s.
bread_rate() {
  local pause=$1 min_left=$2 deadline=$((SECONDS + $3)) a0 b0 a1 b1 x0 x1 seen
  while ((SECONDS < deadline)); do
    a0=$(now_ms)
    seen=$(bread_on_screen) || continue
    b0=$(now_ms)
    read -r x0 _ <<<"$seen"
    ((x0 >= min_left)) || continue
    sleep "$pause"
    a1=$(now_ms)
    seen=$(bread_on_screen) || continue # it flew out
    b1=$(now_ms)
    read -r x1 _ <<<"$seen"
    ((x1 <= x0)) || continue # it came round again
    # Each look was at some moment while it ran: the middles are the best guess.
    rate=$(((x0 - x1) * 2000 / (a1 + b1 - a0 - b0)))
    rate_from=$a0 rate_to=$b1
    return 0
  done
  return 1
}

# The breads take 10 to 19 px a frame: 100 px/s or more at 10 frames a second, about 40 px/s at
# most over a second or two at one frame in 700 ms.
SLOW_RATE=50 NORMAL_RATE=60

# A full jump from the fence brings the stamina to 92; the item picture at $1,$2 then fills it up
# to 100 again, and the count label at $3 reads $4.
refill_after_jump() {
  wait_for 15 player_on_screen >/dev/null || fail "the player is not on the fence"
  focus_main
  full_jump
  status_texts --wait 3 "$STAMINA=92" >/dev/null || fail "a full jump did not bring the stamina to 92"
  click_status "$1" "$2"
  status_texts "$STAMINA=100" "$3=$4" || fail "the item counted down to $4 did not fill the stamina up from 92"
}

items() {
  local clicked
  status_texts "$STAMINA=100" "$POWER_UPS=パワーアップ×5" "$POWER_UPS_II=パワーアップⅡ×5" "$COMMUNICATORS=コミュニケーター×5" \
    "$SLOWS=スロー×5" ||
    fail "demonstration mode did not start at full stamina with 5 of each item"
  refill_after_jump "${IT4[@]}" "$POWER_UPS" パワーアップ×4
  refill_after_jump "${IT6[@]}" "$POWER_UPS_II" パワーアップⅡ×4
  refill_after_jump "${IT3[@]}" "$COMMUNICATORS" コミュニケーター×4

  clicked=$(now_ms)
  click_status "${IT8[@]}"
  status_texts "$SLOWS=スロー×4" || fail "the slow item was not counted down"
  bread_rate 2 0 12 || fail "no bread in sight for long enough in slow mode"
  ((rate < SLOW_RATE && rate_to < clicked + 10000)) ||
    fail "in slow mode the bread flew at $rate px/s, $(((rate_to - clicked) / 1000)) s after the click"
  echo "slow mode: the bread flies at $rate px/s"
  # Measured from far right, so that a bread at full speed stays in sight.
  while :; do
    bread_rate 1 300 $(((clicked + 25000 - $(now_ms)) / 1000)) ||
      fail "the breads did not fly at full speed again within 25 s of the slow item"
    ((rate > NORMAL_RATE)) && break
    ((rate < SLOW_RATE)) || echo "a rate of $rate px/s tells neither"
  done
  # A full-speed rate needs frames at full speed within the pair.
  ((rate_to >= clicked + 10000)) ||
    fail "slow mode ended within $(((rate_to - clicked) / 1000)) s of the click"
  echo "back to $rate px/s, measured $(((rate_from - clicked) / 1000))-$(((rate_to - clicked) / 1000)) s" \
    "after the slow item"
}

# Eats a bread carrying a stone within 75 s. Once one is seen far enough to the right, the breads
# are slowed down, the net put out and its catching strip held over the next step the bread can
# take, until the pad is disabled. Sets slows_used.
eat_stone() {
  local deadline=$((SECONDS + 75)) slow_until=0 net_until=0 nets_used=0 seen bx by now
  slows_used=0
  while :; do
    ((SECONDS < deadline)) || fail "no stone eaten within 75 s"
    now=$(now_ms)
    if ! seen=$(bread_on_screen --item it2); then
      if ((now < net_until)); then
        aim_net 400 290 # out of the breads' way, so that it does not hide the stone after a miss
        pad_enabled no --wait 0.5 >/dev/null && return
      fi
      continue
    fi
    read -r bx by <<<"$seen"
    if ((now >= slow_until)); then
      # At full speed the bread crosses in a few seconds: clicking takes long enough for it to fly on.
      ((bx >= 150 && slows_used < 4)) || continue
      click_status "${IT8[@]}"
      slow_until=$(($(now_ms) + 10500)) slows_used=$((slows_used + 1))
    fi
    if ((now >= net_until && nets_used < 5)); then
      click_status "${IT1[@]}"
      net_until=$(($(now_ms) + 5300)) nets_used=$((nets_used + 1))
      continue # the bread flew on meanwhile
    fi
    ((now < net_until)) || continue
    # One step is 10 to 19 px: the 11 columns of the strip from 20 to 10 px ahead catch it.
    aim_net $((bx - 20 - 69)) $((by - 24))
    pad_enabled no --wait 1.2 >/dev/null && return
  done
}

stun() {
  local still fallen t0 held started=$SECONDS
  status_texts "$DIAMONDS=ダイヤモンド×5" "$SLOWS=スロー×5" >/dev/null ||
    fail "demonstration mode did not start with 5 of each item"
  find_player
  [[ $left == 146 ]] || fail "the player stands at $left, not at 146"
  pad_enabled yes --wait 2 || fail "the pad is not enabled at the start"
  eat_stone
  echo "a stone was eaten within $((SECONDS - started)) s, with $slows_used slow items: the pad is disabled"
  still=スロー×$((5 - slows_used)) fallen=スロー×$((4 - slows_used))
  focus_main
  timeout 5 xdotool keydown KP_6
  sleep 0.5
  timeout 5 xdotool keyup KP_6
  pad_enabled no --wait 1 || fail "the stun was over before keypad 6 was released"
  status_texts --wait 1 "$DIAMONDS=ダイヤモンド×5" "$SLOWS=$still" || fail "the counts fell as the stone was eaten"
  status_texts --wait 8 "$DIAMONDS=ダイヤモンド×4" "$SLOWS=$fallen" ||
    fail "the counts did not fall by one at the end of the stun"
  pad_enabled yes --wait 2 || fail "the pad was not enabled again after the stun"
  find_player
  [[ $left == 146 ]] || fail "keypad 6 held during the stun walked the player to $left"
  key_down KP_6
  sleep 1
  key_up KP_6
  sleep 0.8 # a frame comes only every 700 ms while the breads are slowed down
  find_player
  expect_walk 146 "$left" 1
  echo "after the stun keypad 6 walks again: to $left"
}
