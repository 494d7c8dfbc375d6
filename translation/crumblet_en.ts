<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Boxes</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>ジャンプ</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>左へ歩く</source>
        <translation>Walk left</translation>
    </message>
    <message>
        <source>食べる</source>
        <translation>Eat</translation>
    </message>
    <message>
        <source>右へ歩く</source>
        <translation>Walk right</translation>
    </message>
    <message>
        <source>上昇を止める</source>
        <translation>Stop rising</translation>
    </message>
    <message>
        <source>ジャンプの溜め</source>
        <translation>Jump charge</translation>
    </message>
    <message>
        <source>デモ</source>
        <translation>Demo</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>スーパー</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>金</source>
        <translation>Pay with</translation>
    </message>
    <message>
        <source>所持金1コイン</source>
        <translation>1 coin</translation>
    </message>
    <message>
        <source>ダイアモンド1個</source>
        <translation>1 diamond</translation>
    </message>
    <message>
        <source>商品</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>網</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>コミュニケ－ター</source>
        <translation>Communicator</translation>
    </message>
    <message>
        <source>パワーアップ</source>
        <translation>Power-up</translation>
    </message>
    <message>
        <source>パワーアップⅡ</source>
        <translation>Power-up II</translation>
    </message>
    <message>
        <source>スロー</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>※ダイアモンド＝アイテム10個&#x3000;所持金1コイン＝アイテム1個&#x3000;</source>
        <translation>* 1 diamond = 10 items   1 coin = 1 item</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>ダイヤモンド</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>コイン</source>
        <translation>Coin</translation>
    </message>
    <message>
        <source>パワーアップⅡ</source>
        <translation>Power-up II</translation>
    </message>
    <message>
        <source>スロー</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>パワーアップ</source>
        <translation>Power-up</translation>
    </message>
    <message>
        <source>コミュニケーター</source>
        <translation>Communicator</translation>
    </message>
    <message>
        <source>網</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>食べたパンの数</source>
        <translation>Breads eaten</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>Stamina</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Crumblet の顔</source>
        <translation>Crumblet&apos;s face</translation>
    </message>
    <message>
        <source>こむぎ工房のロゴ</source>
        <translation>The Komugi Kobo logo</translation>
    </message>
    <message>
        <source>デモストレーションモード</source>
        <translation>Demonstration mode</translation>
    </message>
    <message>
        <source>パン</source>
        <translation>Bread</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>レベル：%1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>%1秒経過</source>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>ダイヤモンド×%1</source>
        <translation>Diamond ×%1</translation>
    </message>
    <message>
        <source>コイン×%1</source>
        <translation>Coin ×%1</translation>
    </message>
    <message>
        <source>パワーアップⅡ×%1</source>
        <translation>Power-up II ×%1</translation>
    </message>
    <message>
        <source>スロー×%1</source>
        <translation>Slow ×%1</translation>
    </message>
    <message>
        <source>パワーアップ×%1</source>
        <translation>Power-up ×%1</translation>
    </message>
    <message>
        <source>コミュニケーター×%1</source>
        <translation>Communicator ×%1</translation>
    </message>
    <message>
        <source>網×%1</source>
        <translation>Net ×%1</translation>
    </message>
    <message>
        <source>パワーアップⅡ（体力50％UP)</source>
        <translation>Power-up II (stamina +50%)</translation>
    </message>
    <message>
        <source>スロー(10秒間）</source>
        <translation>Slow (10 seconds)</translation>
    </message>
    <message>
        <source>パワーアップ（体力10%UP)</source>
        <translation>Power-up (stamina +10%)</translation>
    </message>
    <message>
        <source>コミュニケーター（体力100%UP）</source>
        <translation>Communicator (stamina +100%)</translation>
    </message>
    <message>
        <source>網(5秒間）</source>
        <translation>Net (5 seconds)</translation>
    </message>
    <message>
        <source>開始レベル設定</source>
        <translation>Start level</translation>
    </message>
    <message>
        <source>開始レベルを入力してください(%1-%2)：</source>
        <translation>Enter the level to start at (%1-%2):</translation>
    </message>
    <message>
        <source>レベル%1クリア!!</source>
        <translation>Level %1 cleared!!</translation>
    </message>
    <message>
        <source>レベル%1クリア!!  </source>
        <translation>Level %1 cleared!!  </translation>
    </message>
    <message>
        <source>レベル%1クリア!!  ボーナス%2コイン!!</source>
        <translation>Level %1 cleared!!  Bonus coins: %2!!</translation>
    </message>
    <message>
        <source>体力が%1なので実行できません。</source>
        <translation>Stamina is at %1: this cannot be used now.</translation>
    </message>
    <message>
        <source>不明なエラーが発生しました。</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message>
        <source>画像ファイル &quot;%1&quot; を開けません: %2</source>
        <translation>Cannot open the picture file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>シンボリックリンクが循環しています。</source>
        <translation>Its symbolic links form a loop.</translation>
    </message>
    <message>
        <source>読み取りが許可されていません。</source>
        <translation>Reading it is not permitted.</translation>
    </message>
    <message>
        <source>開けません (エラー番号 %1)。</source>
        <translation>It cannot be opened (error number %1).</translation>
    </message>
    <message>
        <source>フォルダです。</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>読み込めません。</source>
        <translation>It cannot be read.</translation>
    </message>
    <message>
        <source>大きすぎます (%1 × %2 ピクセル)。</source>
        <translation>It is too large (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>途中で切れています。</source>
        <translation>It is cut short.</translation>
    </message>
    <message>
        <source>ビットマップとして読み込めません。</source>
        <translation>It cannot be read as a bitmap.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>記録</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>記録を再生:</source>
        <translation>Replay a recording:</translation>
    </message>
    <message>
        <source>このブラウザーの保存領域に記録を残せません (%1)。ゲームは続けられます。</source>
        <translation>Recordings cannot be kept in this browser&apos;s storage (%1); the game plays on.</translation>
    </message>
    <message>
        <source>記録 %1 をこのページで開けません (%2)。</source>
        <translation>The recording %1 cannot be opened in this page (%2).</translation>
    </message>
</context>
</TS>
